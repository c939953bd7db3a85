// The module Emscripten writes next to the page when the site is built.
export default function createKite(options: object): Promise<any>;
