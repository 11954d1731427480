-- The demo's vessels and the certificates travelling on them: the master MC00000291 (certificate
-- product MAR02) is in work as WIP W900000291 and its certificates 1 to 3 as WIPs W900291001 to
-- W900291003, all three on the Ocean Pearl (registry CN-SH-0291): 1 and 2 sailing on 15 February
-- 2027, 3 on 10 March 2027. Dragon's Gate and Yangtze Star carry none.
INSERT INTO tvessel_chl (vessel_id, vessel_nm, registry_txt, registry_dt, year_built, vessel_kind_txt, userid_cd,
                         maint_dt)
VALUES (1, 'Ocean Pearl', 'CN-SH-0291', '2015-04-20T00:00:00.000', 2015, 'Container ship', 'DEMO',
        '2026-06-01T00:00:00.000'),
       (2, 'Dragon''s Gate', 'CN-NB-0292', '2011-09-02T00:00:00.000', 2011, 'Bulk carrier', 'DEMO',
        '2026-06-01T00:00:00.000'),
       (3, 'Yangtze Star', 'CN-WH-0293', NULL, 2019, 'River freighter', 'DEMO', '2026-06-01T00:00:00.000');

INSERT INTO tpolicyw (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W900000291', '1', 'CHN001', 'MC00000291', 0, '000000', 0, 'MAR02', '8000004', 'Great Ocean Shipping Co', '1', 10, 'P', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2027-01-01T00:00:00.000', '2028-01-01T00:00:00.000', '2027-01-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2026-06-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL),
       ('001', 'W900291001', '1', 'CHN001', 'MC00000291', 1, '000000', 0, 'MAR02', '8000004', 'Great Ocean Shipping Co', '1', 10, 'P', '2027-02-10T00:00:00.000', '2027-05-10T00:00:00.000', '2027-02-10T00:00:00.000', '2027-05-10T00:00:00.000', '2027-02-10T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2026-06-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL),
       ('001', 'W900291002', '1', 'CHN001', 'MC00000291', 2, '000000', 0, 'MAR02', '8000004', 'Great Ocean Shipping Co', '1', 10, 'P', '2027-02-12T00:00:00.000', '2027-05-12T00:00:00.000', '2027-02-12T00:00:00.000', '2027-05-12T00:00:00.000', '2027-02-12T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2026-06-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL),
       ('001', 'W900291003', '1', 'CHN001', 'MC00000291', 3, '000000', 0, 'MAR02', '8000004', 'Great Ocean Shipping Co', '1', 10, 'P', '2027-03-05T00:00:00.000', '2027-06-05T00:00:00.000', '2027-03-05T00:00:00.000', '2027-06-05T00:00:00.000', '2027-03-05T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2026-06-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, certificate_no, endorsement_no, renewal_cert_no,
                      trans_type_cd, product_cd)
VALUES ('001', 'W900000291', '1', 0, 0, '000000', 'NS', 'MAR02'),
       ('001', 'W900291001', '1', 1, 0, '000000', 'NS', 'MAR02'),
       ('001', 'W900291002', '1', 2, 0, '000000', 'NS', 'MAR02'),
       ('001', 'W900291003', '1', 3, 0, '000000', 'NS', 'MAR02');
-- Each certificate's sum insured is its location's limit.
INSERT INTO twrkgrid (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, sect_cd, risk_cd, cov_cd, level_cd, row_nm,
                      per_occ_limit_amt, premium_amt)
VALUES ('W900000291', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL),
       ('W900000291', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Shanghai Port Terminal', 5000000, NULL),
       ('W900291001', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL),
       ('W900291001', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Shanghai Port Terminal', 1234567.5, NULL),
       ('W900291002', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL),
       ('W900291002', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Shanghai Port Terminal', 300000, NULL),
       ('W900291003', '1', 0, 0, 0, 0, 0, 0, 0, 'P', 'Policy', NULL, NULL),
       ('W900291003', '1', 1, 0, 0, 0, 0, 0, 0, 'L', 'Shanghai Port Terminal', 450000, NULL);
INSERT INTO tcertificate_chl (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no,
                              endorsement_no, row_kind, userid_cd, loc_no, sect_no, app_mode, insured_nm, insured_rut,
                              sail_dt, registry_txt, merc_desc_txt, part_cond_txt)
VALUES ('W900000291', '1', '001', 'MC00000291', 0, '000000', 0, '1', 'DEMO', 1, 1, 'NS', 'Great Ocean Shipping Co',
        '76543210-K', NULL, NULL, NULL, NULL),
       ('W900291001', '1', '001', 'MC00000291', 1, '000000', 0, '1', 'DEMO', 1, 2, 'NS', 'Great Ocean Shipping Co',
        '76543210-K', '2027-02-15T00:00:00.000', 'CN-SH-0291', 'Machine tools in 12 crates', 'Deck cargo excluded'),
       ('W900291002', '1', '001', 'MC00000291', 2, '000000', 0, '1', 'DEMO', 1, 2, 'NS', 'Pearl River Traders',
        '12345678-5', '2027-02-15T00:00:00.000', 'CN-SH-0291', 'Textiles', NULL),
       ('W900291003', '1', '001', 'MC00000291', 3, '000000', 0, '1', 'DEMO', 1, 2, 'NS', 'Great Ocean Shipping Co',
        '76543210-K', '2027-03-10T00:00:00.000', 'CN-SH-0291', 'Steel coils', NULL);
