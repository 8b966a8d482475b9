#pragma once

#include <stdexcept>

// Beside wire::BadRequest, these are the ways in which a request can fail. Each `what()` is one line.
namespace pebpeb::server {

/// The request makes sense, but only the operators may do what it asks.
struct Forbidden : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// No row has the id that a save is keyed by, and the save may not make one.
struct NotFound : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value, or the answer that a load asks for, is longer than the server keeps or gives.
struct TooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The long answers of others fill the room that such an answer needs.
struct Busy : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A load would do more work than the server does for one request, however long its answer.
struct TooMuchWork : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One address has grown the database by as much as it may for now.
struct OverBudget : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The database is locked, full, damaged or no database at all.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Somebody else held the database for longer than the server waits.
struct Locked : StorageError {
    using StorageError::StorageError;
};

/// The change would give two rows the same identity.
struct Conflict : StorageError {
    using StorageError::StorageError;
};

} // namespace pebpeb::server
