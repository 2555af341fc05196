#include "output_file.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// Bytes right behind the buffer: a write past its end shows here even
// without a sanitizer.
struct GuardedOutput {
  OutputFile file;
  char guard[16];
};

// Each piece goes into a buffer filled so that it fits with one byte to spare,
// exactly, or misses by one byte; the file must hold every byte, in order, and
// nothing may be written past the buffer.
TEST(OutputFile, PiecesAtTheEndOfTheBufferReachTheFileWhole) {
  const TempFolder folder;
  const std::string path = (folder.path() / "out.dat").string();
  auto output = std::make_unique<GuardedOutput>();
  std::memset(output->guard, 'G', sizeof output->guard);
  OutputFile& file = output->file;
  file.handle = platform::create_output(path.c_str());
  ASSERT_NE(file.handle, platform::no_file);
  std::string expected;
  char filler = 'a';
  for (const std::size_t length : std::initializer_list<std::size_t>{1, 2, 3, 7, 64, 1023, 1100}) {
    for (const std::size_t free_space : {length + 1, length, length - 1}) {
      flush_output(file);
      const std::string fill(sizeof file.buffer - free_space, filler);
      const std::string piece(length, static_cast<char>(filler + 1));
      put_text(file, fill);
      ASSERT_EQ(file.buffered, fill.size());
      put_text(file, piece);
      expected += fill + piece;
      filler = filler == 'x' ? 'a' : static_cast<char>(filler + 2);
    }
  }
  // Room made in place keeps what is buffered.
  char* out = reserve_output(file, 3);
  std::copy_n("[0]", 3, out);
  end_output(file, out + 3);
  expected += "[0]";
  flush_output(file);
  EXPECT_FALSE(file.write_failed);
  ASSERT_TRUE(platform::close_file(file.handle));
  EXPECT_EQ(read_bytes(path), expected);
  EXPECT_EQ(std::string(output->guard, sizeof output->guard), std::string(sizeof output->guard, 'G'));
}

}  // namespace
