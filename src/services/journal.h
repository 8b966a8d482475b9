#pragma once

#include "engine/platform/documents.h"

// Some changes take several saves, and a failure between them would pay something twice or not at all. Such a change
// is noted in a file on the device until all its saves are answered. Every failure and every start leads through the
// hub, which finishes a noted change before anything else can touch the player's records.
namespace pebpeb {

/// The one note that a journal file holds while its change is under way.
class JournalNote {
public:
    /// A device that cannot keep the note still gets its saves, only without this protection.
    static JournalNote write(Documents& documents, std::string file, std::string text);
    /// Its text is empty when no change is open.
    static JournalNote read(Documents& documents, std::string file);

    const std::string& text() const { return text_; }

    /// Strikes the note out, and tells whether it was still there. A player who gives up waiting makes the hub send
    /// the same saves again, so two rows of saves may end here. What must happen once belongs to the first.
    [[nodiscard]] bool close() const;

private:
    JournalNote(Documents& documents, std::string file, std::string text, bool onFile)
        : documents_(documents), file_(std::move(file)), text_(std::move(text)), onFile_(onFile) {}

    Documents& documents_;
    std::string file_;
    std::string text_;
    bool onFile_;
};

} // namespace pebpeb
