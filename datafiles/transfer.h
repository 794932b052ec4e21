#pragma once

#include <iosfwd>
#include <string>

// How books come into being, and how records get in and out of them as text: one record per line, with the escapes of
// the chain file. Every problem is a Failure.
namespace kavlo {

// Makes the folder if need be, and in it the dictionary and every permanent file, empty. Refuses existing books.
void init_books(const std::string& folder);

// Adds all of the records or none. A short line is filled with blanks. A missing file is created from its dictionary
// entry.
void load_records(const std::string& folder, const std::string& file_name, std::istream& lines);

// Writes the records in the order of key 0, at their full length.
void dump_records(const std::string& folder, const std::string& file_name, std::ostream& lines);

}  // namespace kavlo
