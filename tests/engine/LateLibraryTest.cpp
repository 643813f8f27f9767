#include "engine/LateLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace engine;

// A library opened in the background is had by name once it is there, with its functions.
TEST(LateLibrary, OpensInTheBackgroundAndFindsFunctions) {
  const char* zlib = "libz.so.1";
  LateLibrary::OpenInBackground({zlib, zlib});
  std::string error;
  void* library = LateLibrary::Open(zlib, &error);
  ASSERT_NE(library, nullptr) << error;
  EXPECT_TRUE(LateLibrary::Finished(zlib));
  const char* (*version)() = nullptr;
  ASSERT_TRUE(LateLibrary::Find(library, "zlibVersion", version));
  EXPECT_EQ(version()[0], '1');
  EXPECT_FALSE(LateLibrary::Find(library, "noSuchFunction", version));
  EXPECT_EQ(LateLibrary::Open(zlib, nullptr), library);
}

// A library that is not there gives no handle and the loader's reason, asked in the
// background or not, and every time.
TEST(LateLibrary, AMissingLibraryGivesItsReason) {
  const char* missing = "libbonetide-missing.so.9";
  LateLibrary::OpenInBackground({missing});
  for (int i = 0; i < 2; ++i) {
    std::string error;
    EXPECT_EQ(LateLibrary::Open(missing, &error), nullptr);
    EXPECT_NE(error.find("libbonetide-missing.so.9"), std::string::npos) << error;
  }
  EXPECT_TRUE(LateLibrary::Finished("libbonetide-never-asked.so"));
  EXPECT_EQ(LateLibrary::Function(nullptr, "zlibVersion"), nullptr);
}

}  // namespace
