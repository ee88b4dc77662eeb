#include "manager/core/Core.h"

Ref<Core> Core::getInstance() {
    return Singleton<Core>::instance();
}
