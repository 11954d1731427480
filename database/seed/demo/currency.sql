-- Exchange rates of the demo office: the yuan is the base currency; the US dollar changed its
-- rate at the start of 2026.
INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES ('CNY', '2000-01-01T00:00:00.000', 1);
INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES ('USD', '2020-01-01T00:00:00.000', 7.1);
INSERT INTO tcurrate (currency_cd, effective_dt, base_rate) VALUES ('USD', '2026-01-01T00:00:00.000', 7.25);
