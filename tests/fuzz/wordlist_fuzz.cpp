// The word-list reader over any bytes: the two lists always as long as each other, and never
// more characters than bytes (one byte, one character).
#include "wordlist.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const WordList::Entries entries = WordList::parse(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (entries.words.size() != entries.meanings.size())
        std::abort();
    qsizetype characters = 0;
    for (qsizetype i = 0; i < entries.words.size(); ++i)
        characters += entries.words[i].size() + entries.meanings[i].size();
    if (characters > qsizetype(size))
        std::abort();
    return 0;
}
