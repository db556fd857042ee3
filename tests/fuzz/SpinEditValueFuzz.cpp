// Arbitrary bytes pasted into a spin edit: its Value must be what the reference reading of the
// text gives.

#include <cstdlib>

#include "OffscreenSpinEdit.h"
#include "ReferenceReading.h"

namespace {

TSpinEdit* edit = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  edit = &OffscreenSpinEdit(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const QString pasted =
      QString::fromUtf8(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  edit->setText(QString());  // also clears the undo history, which would grow without end
  edit->insert(pasted);      // as a paste does: no filter
  if (edit->Value() != reference::SpinEditValue(edit->text(), edit->MinValue())) {
    std::abort();
  }
  return 0;
}
