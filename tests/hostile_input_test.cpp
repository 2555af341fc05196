// Inputs built to hurt: huge counts, huge lines, names that point elsewhere.
#include <string>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Under Wine each file costs milliseconds, so the Windows program is given
// fewer sections; the count is the same rule either way.
#ifdef _WIN32
constexpr int many_sections = 5000;
#else
constexpr int many_sections = 100000;
#endif

TEST(HostileInput, HundredThousandSectionsGiveAHundredThousandFiles) {
  const TempFolder root;
  fs::create_directory(root.path() / "work");
  std::string input;
  for (int i = 0; i < many_sections; ++i) {
    input += "<cheat desc=\"-= S" + std::to_string(i) + " =-\"/>\n<cheat desc=\"C" + std::to_string(i) + "\">\n";
  }
  write_bytes(root.path() / "input.xml", input);
  const ProgramResult result = run_converter(root.path() / "work", {"../input.xml"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output, "");
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(root.path() / "work/Cheats")) {
    files += entry.is_regular_file() ? 1 : 0;
  }
  EXPECT_EQ(files, static_cast<std::size_t>(many_sections));
  for (const int i : {0, 1, 4242, many_sections - 1}) {
    EXPECT_EQ(read_bytes(root.path() / ("work/Cheats/S" + std::to_string(i) + ".dat")),
              "[0]\r\nName=C" + std::to_string(i) + "\r\n0=Off\r\n");
  }
}

// 100 MiB without a line feed is read as pieces of 1023 characters; none of
// them begins with a tag, so only the separator before them counts.
TEST(HostileInput, HundredMebibyteLineWithoutLineFeed) {
  const TempFolder root;
  fs::create_directory(root.path() / "work");
  std::string input = "<cheat desc=\"-= Big =-\"/>";
  input.resize(std::size_t{100} << 20, 'x');
  write_bytes(root.path() / "input.xml", input);
  const ProgramResult result = run_converter(root.path() / "work", {"../input.xml"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(tree_of(root.path() / "work"), (std::map<std::string, std::string>{{"Cheats/", ""}, {"Cheats/Big.dat", ""}}));
}

TEST(HostileInput, DotNamesStayInsideTheCheatsFolder) {
  const TempFolder root;
  fs::create_directory(root.path() / "work");
  write_bytes(root.path() / "input.xml",
              "<cheat desc=\"-= .. =-\"/>\n<cheat desc=\"A\">\n<cheat desc=\"-= . =-\"/>\n<cheat desc=\"-= ...=-\"/>\n");
  const ProgramResult result = run_converter(root.path() / "work", {"../input.xml"});
  EXPECT_EQ(result.exit_status, 0);
  EXPECT_EQ(tree_of(root.path() / "work"), (std::map<std::string, std::string>{{"Cheats/", ""},
                                                                              {"Cheats/...dat", "[0]\r\nName=A\r\n0=Off\r\n"},
                                                                              {"Cheats/..dat", ""},
                                                                              {"Cheats/....dat", ""}}));
}

}  // namespace
