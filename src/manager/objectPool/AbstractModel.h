#pragma once

#include "base/Object.h"
#include "manager/objectPool/IPoolObject.h"

/// Base of pooled data records, which belong to no group.
class AbstractModel : public Object, public IPoolObject {
public:
    void setPoolID(std::string) override {}

    void dispose() override {
        setId("");
        Object::dispose();
    }
};
