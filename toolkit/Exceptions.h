#pragma once

#include <string>
#include <utility>

// An error raised by the component layer, carrying the message that the application's standard
// error handling shows. Deliberately a plain class, not a std::exception: reading its message
// needs no virtual call, so it stays cheap and safe even when the system is out of resources.
class Exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

class EOutOfResources : public Exception {
 public:
  using Exception::Exception;
};
