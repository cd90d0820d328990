#include "core/regional_settings.h"

namespace quillon {

RegionalSettings RegionalSettings::Fallback() {
    return {{"January", "February", "March", "April", "May", "June", "July", "August", "September",
             "October", "November", "December"},
            ':'};
}

}  // namespace quillon
