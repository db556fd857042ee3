#pragma once

#include <QStringView>
#include <cstdint>
#include <optional>

// The text of a spin edit read as a signed 32-bit whole number: an optional sign and decimal
// digits, nothing else; nothing when it does not convert.
std::optional<std::int32_t> ReadWholeNumber(QStringView text);
