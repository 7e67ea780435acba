// lcfpack OUTDIR SOURCE...: checks the translation sources and writes the
// records of the language module and its resource script (lang.rc) to OUTDIR.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/core/text/Messages.h"
#include "localisation/pack/LcfBlobs.h"
#include "localisation/pack/MessageCheck.h"

namespace {

using namespace trelio;
using namespace trelio::lcfpack;

// The file is truncated, so a shorter output fully replaces an older one. A failed open or write
// leaves the stream failed, and the check below turns that into a SourceError, which main reports
// with exit code 1.
void WriteFile(const std::filesystem::path& path, const void* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(static_cast<const char*>(data), std::streamsize(size));
  if (!out) throw SourceError(path.string() + ": cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: lcfpack OUTDIR SOURCE...\n";
    return 2;
  }
  try {
    TranslationSources sources;
    std::vector<std::string> files(argv + 2, argv + argc);
    // Sorting the paths makes the reading order, and so which file a duplicate row is reported
    // against, independent of argument order.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) ReadSourceFile(file, sources);
    // All checks finish before anything is written, so bad sources leave OUTDIR untouched.
    CheckMessages(sources, ProgramMessageIds());

    const std::filesystem::path outDir = argv[1];
    std::filesystem::create_directories(outDir);
    std::vector<ResourceFile> resources;
    // Each blob goes to its own file and is recorded with its resource name, so the script lists
    // every written file in writing order.
    auto add = [&](const std::string& name, const std::string& fileName, const Blob& blob) {
      WriteFile(outDir / fileName, blob.data(), blob.size());
      resources.push_back({name, fileName});
    };
    add("LCHEADER", "header.bin", HeaderBlob(sources.lcids));
    for (const auto& [className, rows] : sources.classes)
      add(className, "c_" + className + ".bin", ClassTableBlob(className, rows));
    for (const auto& [id, row] : sources.messages)
      add(std::to_string(id), "s" + std::to_string(id) + ".bin", StringTableBlob(row.texts));
    const std::string script = ResourceScript(resources);
    WriteFile(outDir / "lang.rc", script.data(), script.size());
  } catch (const std::exception& e) {
    std::cerr << "lcfpack: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
