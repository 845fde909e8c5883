#include "save/store_keys.hpp"
