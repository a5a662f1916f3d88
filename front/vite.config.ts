import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';

// The build is compressed into the program; asset names carry a content hash.
export default defineConfig({
  plugins: [react()],
  base: '/',
  build: {
    target: 'es2022',
    modulePreload: { polyfill: false },
    emptyOutDir: true,
  },
});
