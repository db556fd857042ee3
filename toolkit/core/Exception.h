#pragma once

#include <stdexcept>

// An error raised by the component layer; what() is the message that the application's standard
// error handling shows.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
