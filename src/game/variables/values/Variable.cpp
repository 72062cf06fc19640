/*
 * Compiles the bool, int and double events and variables here once; each extern template line in
 * the header needs its partner in this list, or linking can fail.
 */
#include "game/variables/values/Variable.h"

namespace PlumeAssets {

template class TypedGameEvent<bool>;
template class TypedGameEvent<int>;
template class TypedGameEvent<double>;
template class BaseVariable<bool>;
template class BaseVariable<int>;
template class BaseVariable<double>;

}  // namespace PlumeAssets
