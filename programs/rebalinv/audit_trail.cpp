/*
 * Fills one reused record with the image of a transaction line or a balance, and adds it to the
 * audit file under the time set by begin_entry.
 */
#include "programs/rebalinv/audit_trail.h"

namespace kavlo {

void AuditTrail::add(AuditAction action, const Artrans& line) {
  // Blanked first, or the image of the other kind would remain from an earlier call.
  arufix.blank();
  arufix.transaction_image = line.record();
  write("T", action);
}

void AuditTrail::add(AuditAction action, const Arinvbal& balance) {
  arufix.blank();
  arufix.balance_image = balance.record();
  write("B", action);
}

void AuditTrail::write(std::string_view kind, AuditAction action) {
  arufix.kind = kind;
  arufix.action = std::string(1, static_cast<char>(action));
  arufix.printed = "N";
  arufix.change_date = today_.yymmdd();
  arufix.change_time = now_time_;
  arufix.change_oper = settings_.oper_code;
  // A record that cannot be added is passed over, and the caller is not told.
  static_cast<void>(arufix.add());
}

}  // namespace kavlo
