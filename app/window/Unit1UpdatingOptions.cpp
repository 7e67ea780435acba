// The "Updating options" menu items. Each toggles its own option first; the
// settings then bring the others back into line and the items show them.
#include <QAction>

#include "app/core/settings/UpdatingOptions.h"
#include "app/window/Unit1.h"

namespace trelio {

namespace {

void Toggle(AppSettings& settings, const QAction* item, UpdatingOption option) {
  SetUpdatingOption(settings, option, !item->isChecked());
}

}  // namespace

void TForm1::ShowUpdatingOptions() {
  Updatingwithshowinghiddenitems1->setChecked(settings_.updatingWithShowingHiddenItems == 1);
  Hidingbeforeupdate1->setChecked(settings_.hidingBeforeUpdating == 1);
  Clearingbeforeupdating1->setChecked(settings_.clearingBeforeUpdating == 1);
}

void TForm1::Updatingwithshowinghiddenitems1Click() {
  Toggle(settings_, Updatingwithshowinghiddenitems1, UpdatingOption::WithShowingHiddenItems);
  ShowUpdatingOptions();
}

void TForm1::Hidingbeforeupdate1Click() {
  Toggle(settings_, Hidingbeforeupdate1, UpdatingOption::HidingBeforeUpdating);
  ShowUpdatingOptions();
}

void TForm1::Clearingbeforeupdating1Click() {
  Toggle(settings_, Clearingbeforeupdating1, UpdatingOption::ClearingBeforeUpdating);
  ShowUpdatingOptions();
}

}  // namespace trelio
