#pragma once

#include <string>

#include "datafiles/data_file.h"
#include "datafiles/records/arufix.h"
#include "platform/clock.h"
#include "shell/shared_settings.h"

namespace kavlo {

enum class AuditAction : char { kChangedFrom = 'F', kChangedTo = 'N', kDeleted = 'D' };

// The images of all that the balancing program replaces, writes and deletes, for the audit list.
class AuditTrail {
 public:
  AuditTrail(Books& books, const SharedSettings& settings, const DateTime& today)
      : arufix(books), settings_(settings), today_(today) {}

  // The records of one save or delete bear one time, which keeps them together in the file.
  void begin_entry(const DateTime& now) { now_time_ = now.time_text(); }

  void add(AuditAction action, const Artrans& line);
  void add(AuditAction action, const Arinvbal& balance);

  DataFile<Arufix> arufix;

 private:
  void write(std::string_view kind, AuditAction action);

  const SharedSettings& settings_;
  const DateTime& today_;
  std::string now_time_;
};

}  // namespace kavlo
