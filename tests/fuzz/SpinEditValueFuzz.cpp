// Arbitrary bytes pasted into a spin edit: its Value must be what a plain reading of the text
// gives, an optional sign and ASCII digits within the 32-bit range, or MinValue otherwise.

#include <charconv>
#include <cstdlib>
#include <string>

#include "TApplication.h"
#include "TSpinEdit.h"

namespace {

// The reading, stated independently: the text must be Latin-1 digits with an optional sign,
// and std::from_chars decides the range.
std::int32_t PlainReading(const QString& text, std::int32_t minValue) {
  std::string ascii;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    const bool sign = i == 0 && (c == u'+' || c == u'-');
    if (!sign && (c < u'0' || c > u'9')) {
      return minValue;
    }
    ascii += static_cast<char>(c);
  }
  const char* first = ascii.data();
  if (!ascii.empty() && ascii[0] == '+') {
    ++first;  // from_chars takes no plus sign
  }
  std::int32_t value = 0;
  const char* last = ascii.data() + ascii.size();
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) {
    return minValue;
  }
  return value;
}

TSpinEdit* edit = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Text in every script of Unicode makes Qt's shaper talk; only the verdicts matter here.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static TApplication application(*argc, *argv);
  static TSpinEdit box(nullptr, {.Bounds = {0, 0, 41, 22}, .MinValue = 0, .MaxValue = 10});
  edit = &box;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const QString pasted =
      QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  edit->selectAll();
  edit->insert(pasted);  // as a paste does: no filter
  if (edit->Value() != PlainReading(edit->text(), edit->MinValue())) {
    std::abort();
  }
  return 0;
}
