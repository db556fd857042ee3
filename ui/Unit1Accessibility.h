#pragma once

class TForm1;

// Names every control of the window for screen readers: what it does and for which circle.
void NameForScreenReaders(TForm1& form);
