#pragma once
// The program's real desktop services for one test: their dialogs are the program's own.

#include "framework/Platform.h"
#include "support/FakePlatform.h"

class RealPlatform {
  public:
    RealPlatform() { Platform::set(&real_); }
    ~RealPlatform() { Platform::set(&fakePlatform()); }
    RealPlatform(const RealPlatform&) = delete;
    RealPlatform& operator=(const RealPlatform&) = delete;
    QtPlatform& services() { return real_; }

  private:
    QtPlatform real_;
};
