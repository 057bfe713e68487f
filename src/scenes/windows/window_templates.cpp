/*
 * Joins the templates of five window groups into one list, in the order in which they are named.
 */
#include "scenes/windows/window_templates.h"

namespace yarl {

WindowTemplates GameWindows() {
  WindowTemplates all;
  for (const WindowTemplates& some :
       {HutWindows(), RaidWindows(), MarketWindows(), RatingWindows(), SettingsWindows()}) {
    all.insert(all.end(), some.begin(), some.end());
  }
  return all;
}

}  // namespace yarl
