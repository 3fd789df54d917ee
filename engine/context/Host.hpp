// The channel to the host application: outgoing message texts, and the entry for incoming
// ones.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Trace;

// Carries an outgoing text to the host (a JVM method, a desktop stand-in, or nothing).
class HostChannel {
 public:
  virtual ~HostChannel() = default;
  virtual void deliver(const std::string& text) = 0;
};

class NoHost final : public HostChannel {
 public:
  void deliver(const std::string&) override {}
};

class Host {
 public:
  using Receiver = std::function<void(const std::string&)>;

  Host(Trace& trace, std::unique_ptr<HostChannel> channel)
      : trace_(trace), channel_(std::move(channel)) {}

  // Synchronous, on the calling thread.
  void send(const std::string& text);
  // The game installs what handles incoming texts; the platform calls receive().
  void setReceiver(Receiver receiver) { receiver_ = std::move(receiver); }
  void receive(const std::string& text) const;
  void setChannel(std::unique_ptr<HostChannel> channel) { channel_ = std::move(channel); }

 private:
  Trace& trace_;
  std::unique_ptr<HostChannel> channel_;
  Receiver receiver_;
};

}  // namespace engine
