#include "output_file.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// Pieces of every length from 1 to 1100 bytes fill the buffer to every
// possible level before it is flushed; the file must hold them all, in order.
TEST(OutputFile, PiecesThatFillTheBufferToEveryLevelReachTheFileInOrder) {
  const TempFolder folder;
  const std::string path = (folder.path() / "out.dat").string();
  auto file = std::make_unique<OutputFile>();
  file->handle = platform::create_output(path.c_str());
  ASSERT_NE(file->handle, platform::no_file);
  std::string expected;
  for (std::size_t length = 1; length <= 1100; ++length) {
    const std::string piece(length, static_cast<char>('a' + length % 26));
    put_text(*file, piece);
    expected += piece;
    if (length % 97 == 0) {
      // Room made in place must not lose what is buffered.
      char* out = reserve_output(*file, 1000);
      out[0] = '[';
      out[1] = ']';
      end_output(*file, out + 2);
      expected += "[]";
    }
  }
  flush_output(*file);
  EXPECT_FALSE(file->write_failed);
  ASSERT_TRUE(platform::close_file(file->handle));
  EXPECT_EQ(read_bytes(path), expected);
}

}  // namespace
