#pragma once

// How the program has Qt draw, set in Qt's environment before Qt starts: the application object
// has it as a base after its start-up checks (TStartup) and before QApplication.
class TRenderingSettings {
 protected:
  TRenderingSettings();
  ~TRenderingSettings() = default;

 public:
  TRenderingSettings(const TRenderingSettings&) = delete;
  TRenderingSettings& operator=(const TRenderingSettings&) = delete;
};
