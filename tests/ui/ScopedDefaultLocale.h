#pragma once

#include <QLocale>

namespace relcam::test {

// Sets the default locale for its lifetime and restores the previous one,
// also when a failed check leaves the test early.
class ScopedDefaultLocale {
  public:
    explicit ScopedDefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedDefaultLocale() { QLocale::setDefault(previous_); }
    ScopedDefaultLocale(const ScopedDefaultLocale&) = delete;
    ScopedDefaultLocale& operator=(const ScopedDefaultLocale&) = delete;

  private:
    QLocale previous_;
};

}  // namespace relcam::test
