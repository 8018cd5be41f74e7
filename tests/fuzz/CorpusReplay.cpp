// Replays every file of one fuzz target's corpus through its harness, without libFuzzer: an
// input that once crashed, hung or broke a rule stays a test of the normal suite. A broken
// rule aborts the harness, which fails that file's test.
#include "tests/fuzz/FuzzSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

const fs::path CorpusFolder = ORBIVANE_FUZZ_CORPUS;

struct CorpusFile {
    fs::path path;
    std::string name; // the test's name: the file name in letters, digits and underscores
};

void PrintTo(const CorpusFile& file, std::ostream* os)
{
    *os << file.path.string();
}

std::string testName(const fs::path& path, std::set<std::string>& taken)
{
    std::string name = path.filename().string();
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    const std::string stem = name;
    for (int n = 2; !taken.insert(name).second; ++n)
        name = stem + "_" + std::to_string(n);
    return name;
}

std::vector<CorpusFile> corpusFiles()
{
    std::vector<fs::path> paths;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(CorpusFolder, error))
        if (entry.is_regular_file())
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    std::set<std::string> taken;
    std::vector<CorpusFile> files;
    for (const fs::path& path : paths)
        files.push_back({path, testName(path, taken)});
    return files;
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A wrong folder would make every replay vanish without a failure.
TEST(FuzzCorpus, HasInputs)
{
    EXPECT_FALSE(corpusFiles().empty()) << "no inputs in " << CorpusFolder;
}

class CorpusReplay : public testing::TestWithParam<CorpusFile> {};

TEST_P(CorpusReplay, PassesTheHarness)
{
    const std::string bytes = readAll(GetParam().path);
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorpusReplay);
INSTANTIATE_TEST_SUITE_P(Corpus, CorpusReplay, testing::ValuesIn(corpusFiles()),
                         [](const testing::TestParamInfo<CorpusFile>& info) { return info.param.name; });

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    const int result = RUN_ALL_TESTS();
    orbivane::fuzz::EndGuiApplication();
    return result;
}
