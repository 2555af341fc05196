#include "section.h"

#include <cstring>

#include "joined_text.h"
#include "line_form.h"
#include "platform.h"
#include "vocabulary.h"

namespace {

constexpr std::string_view output_extension = ".dat";
constexpr auto cannot_create_joined =
    joined("Cannot create output cheat files.\nManually create a \"", output_folder, "\" folder and try again\n");
constexpr std::string_view cannot_create_message = cannot_create_joined.text();

void form_output_path(std::string_view name, char* path) {
  const std::size_t folder_length = sizeof output_folder - 1;
  std::memcpy(path, output_folder, folder_length);
  path[folder_length] = platform::path_separator;
  char* name_start = path + folder_length + 1;
  std::memcpy(name_start, name.data(), name.size());
  std::memcpy(name_start + name.size(), output_extension.data(), output_extension.size());
  name_start[name.size() + output_extension.size()] = '\0';
}

// The folder is made only after a failed create: a run whose first file can
// be created never touches it.
bool create_section_file(OutputFile& file, std::string_view name) {
  form_output_path(name, file.path);
  file.handle = platform::create_output(file.path);
  if (file.handle == platform::no_file) {
    platform::make_directory(output_folder);
    file.handle = platform::create_output(file.path);
  }
  file.buffered = 0;
  file.write_failed = false;
  return file.handle != platform::no_file;
}

}  // namespace

// A name that could reach outside the output folder, that the file system
// would cut short, or that it takes for a device or a stream is refused like
// a file that cannot be created.
NotCreatedCause name_refusal(std::string_view name) {
  if (name.find('/') != std::string_view::npos) {
    return NotCreatedCause::name_holds_slash;
  }
  if (name.find('\\') != std::string_view::npos) {
    return NotCreatedCause::name_holds_backslash;
  }
  if (name.find('\0') != std::string_view::npos) {
    return NotCreatedCause::name_holds_nul;
  }
  return platform::is_special_file_name(name) ? NotCreatedCause::name_special_on_windows : NotCreatedCause::none;
}

SectionName read_section_name(std::string_view line_text) {
  const std::string_view rest = line_text.substr(separator_prefix.size());
  const std::size_t terminator = rest.find(separator_terminator);
  if (terminator != std::string_view::npos) {
    return {rest.substr(0, terminator)};
  }
  // Without its terminator the name still ends at the closing quote, and
  // loses the "=-" and the blank that would have closed it.
  const std::size_t quote = rest.find('"');
  std::string_view name = rest.substr(0, quote);
  if (name.ends_with("=-")) {
    name.remove_suffix(2);
  }
  if (name.ends_with(' ') || name.ends_with('\t')) {
    name.remove_suffix(1);
  }
  return {name, rest.starts_with(separator_terminator.substr(1)), quote == std::string_view::npos};
}

bool start_section(ConversionState& state, std::string_view line_text, LineResult& result) {
  const SectionName read = read_section_name(line_text);
  const std::string_view name = read.name;
  result.section_name_length = static_cast<std::uint16_t>(name.size());
  result.terminator_closed = read.terminator_closed;
  result.taken_to_line_end = read.taken_to_line_end;
  if (!close_output(state)) {
    return false;
  }
  state.cheat_number = 0;
  state.in_run_script = false;
  state.first_pair_written = false;
  state.not_created_cause = name_refusal(name);
  if (state.not_created_cause == NotCreatedCause::none && !create_section_file(state.output_file, name)) {
    // A cause of none would pass for a file made.
    const NotCreatedCause cause = platform::why_not_created();
    state.not_created_cause = cause == NotCreatedCause::none ? NotCreatedCause::other : cause;
  }
  result.not_created_cause = state.not_created_cause;
  if (state.not_created_cause != NotCreatedCause::none) {
    platform::print(cannot_create_message);
    return false;
  }
  return true;
}

bool close_output(ConversionState& state) {
  OutputFile& file = state.output_file;
  if (!is_open(file)) {
    return true;
  }
  flush_output(file);
  const bool closed = platform::close_file(file.handle);
  file.handle = platform::no_file;
  if (file.write_failed || !closed) {
    platform::print("Error writing output cheat file ");
    platform::print(file.path);
    platform::print("\n");
    return false;
  }
  return true;
}
