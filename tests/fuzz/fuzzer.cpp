// libFuzzer's entry point: see scripts/fuzz. ORU_FUZZ_FORMAT names the format, and ORU_FUZZ_CORPUS, if it
// is set, a folder that receives its seeds.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "fuzz/awkward_numbers.h"
#include "fuzz/formats.h"
#include "platform/base/file.h"

namespace {

const oru::test::FileFormat* chosen = nullptr;

[[noreturn]] void stop(const oru::CString& reason) {
    std::fprintf(stderr, "%s\n", reason.c_str());
    std::exit(EXIT_FAILURE);
}

void writeSeeds(const char* folder) {
    for (int number = 0; const std::string& seed : chosen->seeds()) {
        const oru::CString path = oru::format("%s/seed-%02d", folder, number++);
        if (!oru::CFile(seed).write(path)) stop("cannot write " + path);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("ORU_FUZZ_FORMAT");
    chosen = oru::test::fileFormat(name ? name : "");
    if (!chosen) stop("ORU_FUZZ_FORMAT names no format");
    if (const char* folder = std::getenv("ORU_FUZZ_CORPUS")) writeSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen->read(std::string(data, data + size));
    return 0;
}

// Weak, so that the tests link without libFuzzer.
extern "C" [[gnu::weak]] std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

// Flipping bits seldom turns one number into another that matters, so every third mutation does just that.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    if (size == 0 || seed % 3 != 0) return LLVMFuzzerMutate(data, size, room);
    std::minstd_rand random(seed);
    std::string bytes(data, data + size);
    const double number = oru::test::kAwkwardNumbers[random() % std::size(oru::test::kAwkwardNumbers)];
    const std::size_t from = random() % size;
    (chosen->isText ? oru::test::replaceWrittenNumber : oru::test::replaceStoredNumber)(bytes, from, number);
    return bytes.copy(reinterpret_cast<char*>(data), room);
}
