// The main of every test program: pins the environment the tests rely on.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("TZ", "UTC", 1);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
