#pragma once

#include <string>
#include <string_view>

#include "datafiles/data_file.h"
#include "datafiles/records/arctl.h"
#include "datafiles/records/arstptr.h"
#include "datafiles/records/client.h"
#include "datafiles/records/employee.h"
#include "programs/notices/aging.h"
#include "programs/notices/statement_date.h"
#include "programs/notices/statement_run.h"
#include "report/print_program.h"

namespace kavlo {

// Prints the statements that another program of the suite has prepared, and marks their run as printed once the
// operator has seen that all went well.
//
// The prompted run asks for the first client and takes its date from the run record. The parameter run prints every
// statement, always on the printer, under the date in the report options.
class Notices : public PrintProgram {
 public:
  explicit Notices(const Platform& platform) : PrintProgram(platform) {}

 private:
  void main_line() override;
  std::string choose_next_program() override;
  void error_hook(const Failure& failure) override;
  void remove_work_files() override;
  [[nodiscard]] std::string_view fallback_menu() const override { return kReceivablesMenu; }

  // A form that is half printed cannot be taken up again. The operator starts anew from that client.
  void printer_error_retry(const Failure& failure) override { throw failure; }

  void notices_read_options();
  void ask_first_client();

  // Gives whether there is a run to print.
  bool setup_statement_run();
  void write_run_file();
  void report_no_statements();

  void print_statements();
  void statement_client_loop();
  bool find_first_statement();

  // Gives whether the client is to have a statement.
  bool read_statement_client();

  bool operator_confirms();

  DataFile<Arstptr> arstptr_{books()};
  DataFile<Arctl> arctl_{books()};
  DataFile<Client> client_{books()};
  DataFile<Employee> employee_{books()};
  StatementRun run_{books()};
  Aging aging_{arctl_};
  StatementDate statement_date_;
  bool prompt_mode_ = false;
  std::string start_client_;
  int run_file_number_ = 0;
  bool quiet_end_ = false;              // nothing is asked, marked or shown at the end
  std::string_view step_ = "start-up";  // for the diagnostic line
};

}  // namespace kavlo
