-- The peer's window: 960 x 640, no vertical sync, nothing it does not need.
function love.conf(t)
  t.window.width = 960
  t.window.height = 640
  t.window.vsync = 0
  t.window.title = "peer workload"
  t.modules.audio = false
  t.modules.sound = false
  t.modules.joystick = false
  t.modules.physics = false
  t.modules.video = false
end
