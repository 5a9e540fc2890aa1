#pragma once
// What a called client reports to: the object that called it tells it where
// to walk, and hears when it has arrived.
namespace game {

class Client;

class IClientPlace {
  public:
    virtual ~IClientPlace() = default;
    // The client of the group with this index is ready at the start; send it walking.
    virtual void AssignClient(Client* client, int index) = 0;
    // The client has reached the end of its walk.
    virtual void ArrivalClient(Client* client) = 0;
};

}  // namespace game
