#include "programs/balpatch/balpatch.h"

#include "programs/balpatch/balpatch_form.h"
#include "programs/support_access/support_access.h"

namespace kavlo {

using namespace balpatch_form;

Balpatch::Balpatch(const Platform& platform) : ScreenProgram(platform, "BALPATCH", kForm) {
  const Arinvbal& balance = arinvbal_;
  bind_main_file(arinvbal_,
                 {balance.client, balance.invoice, balance.inv_date.mm(), balance.inv_date.dd(), balance.inv_date.yy(),
                  balance.balance_amount, balance.fin_charge_amount, balance.fin_charge_date.mm(),
                  balance.fin_charge_date.dd(), balance.fin_charge_date.yy(), balance.disc_amount,
                  balance.disc_date.mm(), balance.disc_date.dd(), balance.disc_date.yy(), balance.original_amount});
}

Answer Balpatch::program_init() {
  require_support_operator(settings().oper_code, platform().installation.support_operator);
  return Answer::kGoOn;
}

Answer Balpatch::open_program_files() {
  arinvbal_.open();
  client_.open_if_present();
  return ask_support_password(console(), today().day, platform().installation.balpatch_constant);
}

Verdict Balpatch::show_field_names(int field_no) {
  if (field_no != kClientField) return Verdict::kAccepted;
  client_.number = arinvbal_.client;
  client_.name = "";
  const bool on_file = is_blank(client_.number) || client_.read();

  const auto [row, column] = form().field(field_no).place;
  console().color_normal();
  console().print_at(row, column + 5, client_.name);
  return on_file ? Verdict::kAccepted : Verdict::kRefused;
}

void Balpatch::help_hook(HelpRequest& request) {
  if (request.help_number == kClientField) request.choices = &clients_;
}

}  // namespace kavlo
