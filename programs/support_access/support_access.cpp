/*
 * Guards the patch screens with two separate tests that throw a Failure when they refuse: one
 * compares the operator's code with the setting, the other asks for the day's password. Only Esc
 * at the warning gives a plain refusal, without an error.
 */
#include "programs/support_access/support_access.h"

#include "platform/error.h"
#include "platform/installation.h"
#include "runtime/decimal.h"
#include "runtime/text.h"

namespace kavlo {
namespace {

bool is_letter(char character) { return upper_case(character) >= 'A' && upper_case(character) <= 'Z'; }

void check_password(std::string_view password, int day_of_month, std::string_view constant) {
  const auto refuse = [](Error error) { throw Failure(error, "Bad Password", "That is not today's password."); };
  // Tested first, so an unusable constant refuses every password, whatever was typed.
  if (!is_password_constant(constant)) refuse(Error::kAccessRefused);
  if (password.empty() || !is_letter(password.front())) refuse(Error::kPasswordBeginning);
  if (!is_letter(password.back())) refuse(Error::kPasswordEnding);
  // If the constant counts as 100, then on the 15th the number must be 115, as in A115B.
  if (value_of(password.substr(1)).rounded_to(0) != day_of_month + value_of(constant).rounded_to(0)) {
    refuse(Error::kAccessRefused);
  }
}

}  // namespace

void require_support_operator(std::string_view oper_code, std::string_view support_operator) {
  const auto refuse = [](std::string_view why) { throw Failure(Error::kAccessRefused, "Bad OP", std::string(why)); };
  // Ruled out before the codes are compared, since an empty setting would equal an empty operator
  // code.
  if (support_operator.empty()) {
    refuse("Only the support operator may run this program, and KAVLO_SUPPORT_OPERATOR names none.");
  }
  if (!operator_code(support_operator)) {
    refuse("Nobody may run this program: KAVLO_SUPPORT_OPERATOR is not an operator's code of three digits or letters.");
  }
  if (oper_code != support_operator) refuse("Only the support operator may run this program.");
}

Answer ask_support_password(Console& console, int day_of_month, std::string_view constant) {
  console.print_at(4, 1, "****DANGER  to not use this program unless Client Support is on");
  console.print_at(5, 1, "             the phone with you now.");
  console.print_at(6, 1, "          press ESC to end or any to continue.");
  // Drops keys typed ahead, which would otherwise answer the warning before it could be read.
  console.flush_keys();
  console.beep();
  if (console.wait_key() == Key::kEsc) return Answer::kRefuse;

  console.show_message(20, "Enter your Pass Word Now !;");
  check_password(console.read_line(20, 70, Console::Echo::kHidden), day_of_month, constant);
  return Answer::kGoOn;
}

}  // namespace kavlo
