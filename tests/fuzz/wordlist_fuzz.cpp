// The word-list reader over any bytes: the two lists always as long as each other, never more
// characters than bytes (one byte, one character; UTF-8 takes at least as many bytes as it
// gives UTF-16 units), each entry within its cut, and no half of a character pair left at a cut.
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
    for (qsizetype i = 0; i < entries.words.size(); ++i) {
        const QString& word = entries.words[i];
        const QString& meaning = entries.meanings[i];
        characters += word.size() + meaning.size();
        if (word.size() > 100 || meaning.size() > 2000)
            std::abort();
        for (const QString* text : {&word, &meaning})
            if (!text->isEmpty() && text->back().isHighSurrogate())
                std::abort();
    }
    if (characters > qsizetype(size))
        std::abort();
    return 0;
}
