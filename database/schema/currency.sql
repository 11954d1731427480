-- Exchange rates of the currency conversion: what one unit of a currency is worth in the base
-- currency (rate 1), in force from effective_dt until the next rate of that currency.
CREATE TABLE IF NOT EXISTS tcurrate (
    currency_cd    varchar(3)    NOT NULL,
    effective_dt   datetime      NOT NULL,
    base_rate      numeric(19,8) NOT NULL,
    PRIMARY KEY (currency_cd, effective_dt)
);
