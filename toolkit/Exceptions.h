#pragma once

#include <stdexcept>

// Errors raised by the component layer; the application's standard error handling shows them.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class EOutOfResources : public Exception {
 public:
  using Exception::Exception;
};
