#pragma once

#include <string>
#include <vector>

#include "suite/stand_in/stand_in.h"
#include "suite/stand_in/tasks.h"

namespace kavlo {

// HUBPANEL and RCVPANEL: the menu from which every program is started, and to which it comes back.
class Menu : public StandIn {
 public:
  // `name` is the one under which the programs can load it again.
  Menu(const Platform& platform, std::string name);

 private:
  struct Entry {
    const Task* task;
    Place place;
    bool begins_group;
  };

  void main_line() override;

  // There is nowhere further back to go.
  void exit_point() override {}

  void show();
  void move(Key key);
  [[nodiscard]] int nearest_in_other_column() const;

  // Comes back only if the program cannot be loaded, after saying so.
  void start(const Task& task);

  std::string name_;
  std::vector<Entry> entries_;
  int chosen_ = 0;
};

}  // namespace kavlo
