/*
 * Binds two buttons to RateUs until the component is destroyed, one to ShowDirect and one to
 * ShowDialog.
 */
#include "game/devtools/demos/DemoRateUs.h"

#include "game/services/rating/RateUs.h"

namespace Tarnvale::Tools {

void DemoRateUs::OnStarted() {
    directButton->OnClick().Subscribe(UntilDestroyed(), [] { RateUs::Instance().ShowDirect(); });
    dialogButton->OnClick().Subscribe(UntilDestroyed(), [] { RateUs::Instance().ShowDialog({}); });
}

}  // namespace Tarnvale::Tools
