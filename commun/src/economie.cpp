#include "economie.hpp"

namespace kavelo {

std::atomic<bool> economie_active{false};

}  // namespace kavelo
