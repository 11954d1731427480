-- Policy maintenance demo: P000013600, issued with a producer, an M-agent and an additional
-- producer (W913600001), whose M-agent a mid-term maintenance changed from BRK002 to BRK001 on
-- 05/01/2026 (W913600002, its record type 'K' with the producers it had before).

INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, sub_producer_cd, sub_comm_pct, sub_comm_type_cd, addl_producer_cd, addl_comm_pct, addl_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W913600001', '1', 'CHN001', 'P000013600', 0, '000000', 0, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', 'BRK002', 8, 'P', '5', 5, 'P', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', 'NS', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W913600001', '1', 'P000013600', 0, 0, '000000', 'N', 'NS', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W913600001', '1', '001', 'P000013600', 0, '000000', 0, 'N', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W913600001', '1', 0, 0, 0, 0, 'P', 'Policy', 3000000, 12000, 12000, '001', 'P000013600', 0, '000000', 0);
INSERT INTO tprdrpart (wip_no, wip_iteration_no, policy_iss_off_cd, producer_no, magt_no, addl_producer_no, producer_pct, magt_pct, addl_producer_pct, userid_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W913600001', '1', '001', '1', 'BRK002', '5', 50, 30, 20, 'DEMO', 'P000013600', 0, '000000', 0);
INSERT INTO tpolicy (policy_iss_off_cd, wip_no, wip_iteration_no, ref_group_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, product_cd, client_no, insured_name, producer_cd, prod_comm_pct, prod_comm_type_cd, sub_producer_cd, sub_comm_pct, sub_comm_type_cd, addl_producer_cd, addl_comm_pct, addl_comm_type_cd, inception_dt, expiry_dt, endors_eff_dt, endors_exp_dt, proposal_dt, trans_type_cd, currency_cd, issue_office_cd, installment_opt_cd, product_eff_dt, admin_ind, claim_ind, effective_tm, master_link_type_cd, primary_excess_cd, bordereaux_fg, wip_status_cd)
VALUES ('001', 'W913600002', '1', 'CHN001', 'P000013600', 0, '000000', 1, 'PRP01', '8000002', 'Great Wall Logistics Ltd', '1', 15, 'P', 'BRK001', 10, 'P', '5', 5, 'P', '2026-04-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-05-01T00:00:00.000', '2027-04-01T00:00:00.000', '2026-04-01T00:00:00.000', 'ES', 'CNY', '001', 'A ', '2020-01-01T00:00:00.000', '', '', '12:00AM', NULL, 'P', 'Y', NULL);
INSERT INTO tpolkeyw (policy_iss_off_cd, wip_no, wip_iteration_no, policy_no, certificate_no, endorsement_no, renewal_cert_no, record_type_cd, trans_type_cd, product_cd, pol_status_cd)
VALUES ('001', 'W913600002', '1', 'P000013600', 0, 1, '000000', 'PM', 'ES', 'PRP01', 'BD');
INSERT INTO tpolkey (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, eff_dt_seq_no, record_type_cd, pol_status_cd)
VALUES ('W913600002', '1', '001', 'P000013600', 0, '000000', 1, 'K', 'BD');
INSERT INTO tpolprm (wip_no, wip_iter_no, loc_no, sect_no, risk_no, cov_no, level_cd, row_nm, per_occ_limit_amt, premium_amt, endorse_premium_amt, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W913600002', '1', 0, 0, 0, 0, 'P', 'Policy', 3000000, 12000, 0, '001', 'P000013600', 0, '000000', 1);
INSERT INTO tprdrpart (wip_no, wip_iteration_no, policy_iss_off_cd, producer_no, magt_no, addl_producer_no, producer_pct, magt_pct, addl_producer_pct, userid_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no)
VALUES ('W913600002', '1', '001', '1', 'BRK001', '5', 50, 30, 20, 'DEMO', 'P000013600', 0, '000000', 1);
INSERT INTO tpolmaint (wip_no, wip_iteration_no, policy_iss_off_cd, policy_no, certificate_no, renewal_cert_no, endorsement_no, change_cd, change_kind_cd, change_eff_dt, old_producer_cd, old_prod_comm_pct, old_prod_comm_type_cd, old_sub_producer_cd, old_sub_comm_pct, old_sub_comm_type_cd, old_addl_producer_cd, old_addl_comm_pct, old_addl_comm_type_cd, userid_cd)
VALUES ('W913600002', '1', '001', 'P000013600', 0, '000000', 1, 'F', 'P', '2026-05-01T00:00:00.000', '1', 15, 'P', 'BRK002', 8, 'P', '5', 5, 'P', 'DEMO');
