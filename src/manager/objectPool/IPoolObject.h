#pragma once

#include <string>

/// What an `ObjectPool` needs of its objects, besides their being an `Object`.
class IPoolObject {
public:
    /// The key under which the pool holds the object.
    const std::string& id() const { return mID; }
    void setId(std::string id) { mID = std::move(id); }

    /// The group with which the object is disposed; empty for none.
    const std::string& poolID() const { return mPoolID; }
    virtual void setPoolID(std::string poolID) { mPoolID = std::move(poolID); }

protected:
    ~IPoolObject() = default;

private:
    std::string mID;
    std::string mPoolID;
};
