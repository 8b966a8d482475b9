/*
 * Keeps one text in a journal file, where an empty text stands for no open change.
 */
#include "services/journal.h"

namespace pebpeb {

JournalNote JournalNote::write(Documents& documents, std::string file, std::string text) {
    const bool written = documents.write(file, text);
    return {documents, std::move(file), std::move(text), written};
}

JournalNote JournalNote::read(Documents& documents, std::string file) {
    std::string text = documents.read(file).value_or("");
    return {documents, std::move(file), std::move(text), true};
}

bool JournalNote::close() const {
    // A note that never reached the file has nothing to be compared with, so closing it always
    // succeeds.
    if (onFile_ && documents_.read(file_) != text_) return false;
    documents_.write(file_, "");
    return true;
}

} // namespace pebpeb
