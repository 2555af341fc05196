// What Windows shows of the program: its version details and its manifest,
// read from the built .exe as Windows reads them.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <windows.h>

#include "test_support.h"

namespace {

// Tests read the built converter as Windows does. One test loads its version resource with
// GetFileVersionInfoW and checks the string entries against fixed text and MESS2PELAGON_VERSION;
// version_text queries the 040904B0 string table and returns "(missing)" when a key is absent or
// empty. It also checks the numeric fixed version. The other test maps the file as a resource-only
// image, copies out manifest 1 of type 24 (RT_MANIFEST) and searches its text.
std::wstring version_text(const std::vector<char>& block, const wchar_t* name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
  if (!VerQueryValueW(block.data(), query.c_str(), &value, &length) || length == 0) {
    return L"(missing)";
  }
  return static_cast<const wchar_t*>(value);
}

std::wstring wide(const std::string& utf8) { return utf8_path(utf8).wstring(); }

TEST(WindowsResources, VersionDetailsComeFromTheProject) {
  const std::wstring program = wide(converter_path());
  DWORD ignored = 0;
  // A size of zero means the file has no version resource, so the block cannot be read.
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
  ASSERT_GT(size, 0U) << "no version resource";
  std::vector<char> block(size);
  ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, block.data()));

  EXPECT_EQ(version_text(block, L"FileVersion"), wide(MESS2PELAGON_VERSION));
  EXPECT_EQ(version_text(block, L"ProductVersion"), wide(MESS2PELAGON_VERSION));
  EXPECT_EQ(version_text(block, L"FileDescription"), L"MESS XML cheats to Pelagon cheat converter");
  EXPECT_EQ(version_text(block, L"ProductName"), L"mess2pelagon");
  EXPECT_EQ(version_text(block, L"OriginalFilename"), L"mess2pelagon.exe");
  EXPECT_EQ(version_text(block, L"InternalName"), L"mess2pelagon");
  EXPECT_EQ(version_text(block, L"LegalCopyright"), L"Copyright (c) 2026 The mess2pelagon developers");

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  const std::string numbers = std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(LOWORD(fixed->dwFileVersionMS)) + "." +
                              std::to_string(HIWORD(fixed->dwFileVersionLS));
  EXPECT_EQ(numbers, MESS2PELAGON_VERSION);
}

TEST(WindowsResources, ManifestRunsAsInvokerAndAllowsLongPaths) {
  const HMODULE program =
      LoadLibraryExW(wide(converter_path()).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr);
  const HRSRC resource = FindResourceW(program, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(resource, nullptr) << "no manifest";
  // The pointer is into the mapped image, so the bytes are copied into a string before FreeLibrary
  // unmaps it.
  const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, resource)));
  const std::string manifest(bytes, SizeofResource(program, resource));
  FreeLibrary(program);

  EXPECT_NE(manifest.find("<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>"), std::string::npos);
  EXPECT_NE(manifest.find(">true</longPathAware>"), std::string::npos);
  for (const char* windows_7_to_11 : {"35138b9a-5d96-4fbd-8e2d-a2440225f93a", "4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38",
                                      "1f676c76-80e1-4239-95bb-83d0f6d0da78", "8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a"}) {
    EXPECT_NE(manifest.find(windows_7_to_11), std::string::npos) << windows_7_to_11;
  }
  // The manifest version has four parts, so ".0" is appended to the three-part project version.
  EXPECT_NE(manifest.find(std::string("version=\"") + MESS2PELAGON_VERSION + ".0\""), std::string::npos);
}

}  // namespace
