#pragma once
// The publisher's buttons of the main menu.
namespace mvsdkInterface {

class IButonsEventHandler {
  public:
    virtual ~IButonsEventHandler() = default;
    virtual void MvButonClick() = 0;
    virtual void HowToPlayClick() = 0;
    virtual void OpenFacebook() = 0;
    virtual void OpenSupport() = 0;
};

}  // namespace mvsdkInterface
