/*
 * Adds nothing to its base but a type that a catch clause can single out.
 */
#pragma once

#include "core/Exception.h"

class EOutOfResources : public Exception {
 public:
  using Exception::Exception;
};
