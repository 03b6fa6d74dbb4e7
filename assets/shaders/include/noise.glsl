// Cheap repeatable noise, all in 0..1.
float Hash(vec2 cell) {
    vec2 p = fract(cell * vec2(0.3719, 0.6173) + vec2(0.113, 0.271)) * 23.0;
    return fract(p.x * p.y * (p.x + p.y + 7.0) * 0.173);
}

float Noise(vec2 at) {
    vec2 cell = floor(at);
    vec2 t = at - cell;
    t = t * t * (3.0 - 2.0 * t);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), t.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + 1.0), t.x), t.y);
}

float Noise(vec3 at) {
    return 0.5 * (Noise(at.xy + at.z * 0.6) + Noise(at.zy * vec2(1.0, 0.8) + at.x * 0.5 + 17.0));
}
