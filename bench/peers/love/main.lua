-- The peer workload: 300 textured sprites, each in an endless loop of eased moves, scales and
-- fades, and two particle emitters, at 960 x 640, as fast as it goes. Arguments: the sprite's
-- picture file, the frames to time, and "canvas" to draw through an off-screen canvas that is
-- then drawn over the window. Prints the mean milliseconds a frame after a warm-up.
local SPRITES, WARM_UP, STEP = 300, 60, 1 / 30

local function cubicInOut(t)
  if t < 0.5 then return 4 * t * t * t end
  local f = 2 * t - 2
  return 0.5 * f * f * f + 1
end

local function exponentialInOut(t)
  if t == 0 or t == 1 then return t end
  if t < 0.5 then return 0.5 * 2 ^ (20 * t - 10) end
  return 1 - 0.5 * 2 ^ (-20 * t + 10)
end

local function linear(t) return t end

-- One loop: move right, back, grow and fade, shrink and brighten; each step `beat` long.
local steps = {
  { ease = cubicInOut, dx = 40, scale = nil, alpha = nil },
  { ease = exponentialInOut, dx = -40, scale = nil, alpha = nil },
  { ease = linear, dx = 0, scale = 1.3, alpha = 120 / 255 },
  { ease = linear, dx = 0, scale = 1.0, alpha = 1 },
}

local image, system, canvas, sprites, emitters = nil, nil, nil, {}, {}

local function begin(sprite, index)
  sprite.step, sprite.elapsed = index, 0
  sprite.fromX, sprite.fromScale, sprite.fromAlpha = sprite.x, sprite.scale, sprite.alpha
end

local function advance(sprite, dt)
  sprite.elapsed = sprite.elapsed + dt
  while sprite.elapsed >= sprite.beat do
    local s = steps[sprite.step]
    sprite.x = sprite.fromX + s.dx
    sprite.scale = s.scale or sprite.fromScale
    sprite.alpha = s.alpha or sprite.fromAlpha
    local rest = sprite.elapsed - sprite.beat
    begin(sprite, sprite.step % #steps + 1)
    sprite.elapsed = rest
  end
  local s = steps[sprite.step]
  local p = s.ease(sprite.elapsed / sprite.beat)
  sprite.x = sprite.fromX + s.dx * p
  if s.scale then sprite.scale = sprite.fromScale + (s.scale - sprite.fromScale) * p end
  if s.alpha then sprite.alpha = sprite.fromAlpha + (s.alpha - sprite.fromAlpha) * p end
end

local function readImage(path)
  local file = assert(io.open(path, "rb"))
  local bytes = file:read("*a")
  file:close()
  return love.graphics.newImage(love.filesystem.newFileData(bytes, "sprite.png"))
end

local function makeEmitter(dot, direction, x)
  local ps = love.graphics.newParticleSystem(dot, 5000)
  ps:setEmissionRate(150)
  ps:setParticleLifetime(0.8, 1.2)
  ps:setSpeed(120, 200)
  ps:setDirection(direction)
  ps:setSpread(math.rad(60))
  ps:setLinearAcceleration(0, 120, 0, 120)
  ps:setSizes(16, 4)
  ps:setColors(1, 224 / 255, 102 / 255, 1, 1, 140 / 255, 26 / 255, 0)
  ps:setPosition(x, 440)
  ps:start()
  return ps
end

local function setUp(arguments)
  image = readImage(arguments[1])
  for i = 0, SPRITES - 1 do
    local sprite = { x = 40 + (i % 20) * 44, y = 600 - (40 + math.floor(i / 20) * 38),
                     scale = 1, alpha = 1, beat = 0.3 + 0.01 * (i % 7) }
    begin(sprite, 1)
    sprites[#sprites + 1] = sprite
  end
  local white = love.image.newImageData(1, 1)
  white:setPixel(0, 0, 1, 1, 1, 1)
  local dot = love.graphics.newImage(white)
  emitters[1] = makeEmitter(dot, math.rad(-60), 240)
  emitters[2] = makeEmitter(dot, math.rad(-120), 720)
  if arguments[3] == "canvas" then canvas = love.graphics.newCanvas(960, 640) end
end

local function update(dt)
  for _, sprite in ipairs(sprites) do advance(sprite, dt) end
  for _, ps in ipairs(emitters) do ps:update(dt) end
end

local function draw()
  love.graphics.clear(0, 0, 0, 1)
  local w, h = image:getDimensions()
  for _, sprite in ipairs(sprites) do
    love.graphics.setColor(1, 1, 1, sprite.alpha)
    love.graphics.draw(image, sprite.x, sprite.y, 0, sprite.scale, sprite.scale, w / 2, h / 2)
  end
  love.graphics.setColor(1, 1, 1, 1)
  for _, ps in ipairs(emitters) do love.graphics.draw(ps) end
end

-- A fault ends the run with its message instead of waiting in a window.
function love.errorhandler(message)
  io.stderr:write(debug.traceback(tostring(message), 2), "\n")
  os.exit(1)
end

function love.run()
  local arguments = love.arg.parseGameArguments(arg)
  local frames = tonumber(arguments[2]) or 600
  setUp(arguments)
  local start
  for i = 1, WARM_UP + frames do
    if i == WARM_UP + 1 then start = love.timer.getTime() end
    love.event.pump()
    for _ in love.event.poll() do end
    update(STEP)
    if canvas then
      love.graphics.setCanvas(canvas)
      draw()
      love.graphics.setCanvas()
      love.graphics.clear(0, 0, 0, 1)
      love.graphics.setColor(1, 1, 1, 1)
      love.graphics.draw(canvas)
    else
      draw()
    end
    love.graphics.present()
  end
  print(string.format("%.3f", (love.timer.getTime() - start) * 1000 / frames))
  return function() return 0 end
end
