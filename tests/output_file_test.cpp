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
      put_line_end(*file);
      put_hex(*file, static_cast<std::uint32_t>(length));
      put_decimal(*file, -static_cast<std::int32_t>(length));
      expected += "\r\n" + [&] {
        char digits[16];
        return std::string(digits, static_cast<std::size_t>(std::snprintf(digits, sizeof digits, "%zX", length)));
      }() + "-" + std::to_string(length);
    }
  }
  flush_output(*file);
  EXPECT_FALSE(file->write_failed);
  ASSERT_TRUE(platform::close_file(file->handle));
  EXPECT_EQ(read_bytes(path), expected);
}

}  // namespace
